// Writes moments in .NET's own date-time binary form for the zone in TZ, for the time gate tests:
//   write UTC_TICKS BINARY          a local moment's ToBinary
//   read BINARY LOCAL_TICKS KIND    FromBinary of a stored value ("error" when it refuses it)
//   hours BINARY_A BINARY_B HOURS   whole hours from A to B, as the gates round them
// Run: mcs Moments.cs && TZ=Europe/Berlin mono Moments.exe > berlin.txt
using System;

static class Moments {
  static long Utc(int y, int mo, int d, int h, int mi) {
    return new DateTime(y, mo, d, h, mi, 0, DateTimeKind.Utc).Ticks;
  }

  static void Main() {
    long[] instants = {
      Utc(2026, 3, 29, 0, 30), Utc(2026, 3, 29, 1, 30), Utc(2026, 3, 8, 6, 30), Utc(2026, 3, 8, 7, 30),
      Utc(2026, 6, 15, 12, 0), Utc(2026, 10, 25, 0, 30), Utc(2026, 10, 25, 1, 30),
      Utc(2026, 11, 1, 5, 30), Utc(2026, 11, 1, 6, 30), Utc(2026, 12, 24, 15, 54), Utc(1999, 12, 31, 23, 59),
      Utc(2100, 1, 1, 0, 0),
    };
    foreach (long u in instants) {
      long b = new DateTime(u, DateTimeKind.Utc).ToLocalTime().ToBinary();
      Console.WriteLine("write " + u + " " + b);
    }
    long local = unchecked((long)0x8000000000000000UL);
    long utcKind = 0x4000000000000000L;
    long[] stored = {
      Utc(2026, 6, 15, 12, 0) | local, Utc(2026, 3, 29, 1, 30) | local, Utc(2026, 11, 1, 6, 30) | local,
      Utc(2026, 6, 15, 12, 0) | utcKind, Utc(2026, 6, 15, 12, 0), Utc(2026, 1, 1, 0, 0) | local | utcKind,
      -1, long.MaxValue, 3155378975999999999L | utcKind, 3155378976000000000L, 0x3FFFFFFFFFFFFFFFL | local,
    };
    foreach (long s in stored) {
      try {
        DateTime d = DateTime.FromBinary(s);
        Console.WriteLine("read " + s + " " + d.Ticks + " " + d.Kind);
      } catch (ArgumentException) {
        Console.WriteLine("read " + s + " error");
      }
    }
    long[,] spans = {
      {Utc(2026, 3, 28, 12, 0), Utc(2026, 3, 29, 11, 0)},   // across the spring change in Europe
      {Utc(2026, 10, 24, 12, 0), Utc(2026, 10, 25, 11, 0)}, // across the autumn change in Europe
      {Utc(2026, 3, 7, 12, 0), Utc(2026, 3, 8, 11, 0)},     // across the spring change in America
      {Utc(2026, 10, 31, 12, 0), Utc(2026, 11, 1, 11, 0)},  // across the autumn change in America
      {Utc(2026, 6, 1, 0, 0), Utc(2026, 6, 1, 22, 30)},     // 22.5 h: to even, 22
      {Utc(2026, 6, 1, 0, 0), Utc(2026, 6, 2, 0, 30)},      // 24.5 h: to even, 24
      {Utc(2026, 6, 1, 0, 0), Utc(2026, 6, 1, 1, 30)},      // 1.5 h: to even, 2
      {Utc(2026, 6, 1, 0, 0), Utc(2026, 6, 1, 2, 30)},      // 2.5 h: to even, 2
      {Utc(2026, 6, 1, 0, 0), new DateTime(2026, 6, 1, 23, 29, 59, 999, DateTimeKind.Utc).Ticks},
      {Utc(2026, 6, 2, 0, 0), Utc(2026, 6, 1, 20, 30)},     // clock set back: -3.5 h, -4
    };
    for (int i = 0; i < spans.GetLength(0); ++i) {
      long a = new DateTime(spans[i, 0], DateTimeKind.Utc).ToLocalTime().ToBinary();
      long b = new DateTime(spans[i, 1], DateTimeKind.Utc).ToLocalTime().ToBinary();
      TimeSpan t = DateTime.FromBinary(b) - DateTime.FromBinary(a);
      Console.WriteLine("hours " + a + " " + b + " " + Convert.ToInt32((float)t.TotalHours));
    }
  }
}
