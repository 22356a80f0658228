import java.util.*;
public class Mean {
  public static void main(String[] args) {
    Scanner in = new Scanner(System.in).useLocale(Locale.ROOT);
    int n = in.nextInt(); double s = 0;
    for (int i = 0; i < n; i++) s += in.nextDouble();
    System.out.printf(Locale.ROOT, "%.10f%n", s / n);
  }
}
