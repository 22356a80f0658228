n = int(input())
a = list(map(float, input().split()))
print("%.10f" % (sum(a) / n))
