// Times the calculator's C(A, B) against GMP's mpz_bin_uiui called directly, at C(10^6, 5 * 10^5).
#include "core/math/combinatorics.h"

#include <gmp.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

// Prints the best of five times for C(10^6, 5·10^5), ours and GMP's, then the same for A(10^6,
// 5·10^5).
void benchCombinatorics()
{
    using Clock = std::chrono::steady_clock;
    const auto seconds = [](auto &&work) {
        // Best of five runs, in seconds: the minimum sets aside runs slowed by other work on the
        // machine.
        double best = 1e9;
        for (int run = 0; run < 5; ++run) {
            const auto start = Clock::now();
            work();
            best = std::min(best, std::chrono::duration<double>(Clock::now() - start).count());
        }
        return best;
    };
    // Every timed call adds a digit count here, and the printf below reads sink, so each result is
    // used.
    std::size_t sink = 0;
    const double ours = seconds([&] { sink += Calculator::combinations(u"1000000", u"500000").value->digitCount(); });
    const double raw = seconds([&] {
        mpz_t r;
        mpz_init(r);
        // The same binomial straight from GMP, plus a digit count so that both sides do the same
        // extra work.
        mpz_bin_uiui(r, 1000000, 500000);
        sink += mpz_sizeinbase(r, 10);
        mpz_clear(r);
    });
    std::printf("C(10^6, 5*10^5)             ours %.1f ms (with the digit count), GMP %.1f ms, ratio %.2f %s\n",
                ours * 1e3, raw * 1e3, ours / raw, sink ? "" : " ");
    // The larger of the two counting buttons: about 2.9 million digits.
    const double arrangements =
        seconds([&] { sink += Calculator::arrangements(u"1000000", u"500000").value->digitCount(); });
    std::printf("A(10^6, 5*10^5)             ours %.1f ms (with the digit count)\n", arrangements * 1e3);
}
