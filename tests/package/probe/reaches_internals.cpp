#include "library/messages.h"
#include "platform/console.h"

int main() {}
