/*
 * Builds only where both internal headers can be found.
 */
#include "library/internal/messages.h"
#include "platform/console.h"

int main() {}
