// Times BigInteger against raw GMP on operands of 10^4 to 10^6 digits.
#include "core/math/biginteger.h"

#include <QLocale>
#include <QString>

#include <gmp.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <random>
#include <string>
#include <vector>

// The other benchmarks, run after the operand table at the end of main; "simulate" runs the
// simulator alone instead.
void benchMemo();                          // bench_memo.cpp
int benchSimulator(int argc, char **argv); // bench_simulator.cpp
void benchCombinatorics();                 // bench_combinatorics.cpp
void benchReport();                        // bench_report.cpp

namespace {

using Clock = std::chrono::steady_clock;

// Samples per measurement; compare reports the middle one, index 3 of 7.
constexpr int samples = 7;
// Each timed call folds a cheap read of its result in here, and main's exit code depends on it, so
// the results are used.
std::size_t sink = 0;

// Reproducible digits for a seed. The first digit is forced to 7, so the number has no leading
// zero and exactly count digits.
std::string randomDigits(std::size_t count, unsigned seed)
{
    std::mt19937 engine(seed);
    std::uniform_int_distribution<int> digit(0, 9);
    std::string text(count, '0');
    for (char &c : text)
        c = char('0' + digit(engine));
    text.front() = '7';
    return text;
}

// Seconds per call of one run of `calls` calls.
double timeOnce(const std::function<void()> &work, int calls)
{
    const auto start = Clock::now();
    for (int i = 0; i < calls; ++i)
        work();
    return std::chrono::duration<double>(Clock::now() - start).count() / calls;
}

// Medians of ours and raw, sampled alternately so that drift hits both alike.
std::pair<double, double> compare(const std::function<void()> &ours, const std::function<void()> &raw)
{
    // One raw call sizes the batch so each sample lasts about 20 ms. A 0.5 ms probe gives 40
    // calls; the floor of 1e-7 s caps a batch at 200 000 calls, and a call slower than 20 ms runs
    // once.
    const double probe = std::max(timeOnce(raw, 1), 1e-7);
    const int calls = std::max(1, int(0.02 / probe));
    std::vector<double> a, b;
    // Ours and raw alternate within each sample, so a slow stretch of the machine falls on both.
    for (int s = 0; s < samples; ++s) {
        a.push_back(timeOnce(ours, calls));
        b.push_back(timeOnce(raw, calls));
    }
    // nth_element places the median at the middle without sorting the rest.
    std::nth_element(a.begin(), a.begin() + samples / 2, a.end());
    std::nth_element(b.begin(), b.begin() + samples / 2, b.end());
    return {a[samples / 2], b[samples / 2]};
}

// The ratio column is ours over raw: above 1 means BigInteger is slower than GMP.
void report(const char *operation, std::size_t digits, std::pair<double, double> times)
{
    std::printf("%-28s %9zu %12.3f %12.3f %8.2f\n", operation, digits, times.first * 1e3, times.second * 1e3,
                times.first / times.second);
}

} // namespace

int main(int argc, char **argv)
{
    // "aleatorium_bench simulate [TICKETS]" times the draw simulator alone.
    if (argc > 1 && std::string(argv[1]) == "simulate")
        return benchSimulator(argc - 2, argv + 2);

    // A fixed English locale, so the grouped text has the same separators on every machine.
    const QLocale locale(QLocale::English);
    std::printf("%-28s %9s %12s %12s %8s\n", "operation", "digits", "ours ms", "GMP ms", "ratio");

    for (std::size_t digits : {10'000u, 100'000u, 1'000'000u}) {
        const std::string a = randomDigits(digits, 1);
        const std::string b = randomDigits(digits, 2);
        // Twice the digits of B, so the quotient has about as many digits as B itself.
        const std::string wide = randomDigits(2 * digits, 3);

        // Both sides start from the same digits: BigInteger parses a QString, GMP the same text in
        // base 10.
        const BigInteger bigA = BigInteger::parse(QString::fromLatin1(a));
        const BigInteger bigB = BigInteger::parse(QString::fromLatin1(b));
        const BigInteger bigWide = BigInteger::parse(QString::fromLatin1(wide));
        mpz_t rawA, rawB, rawWide;
        mpz_init_set_str(rawA, a.c_str(), 10);
        mpz_init_set_str(rawB, b.c_str(), 10);
        mpz_init_set_str(rawWide, wide.c_str(), 10);

        report("product A * B", digits,
               compare([&] { sink += bigA.multiplied(bigB).isZero(); },
                       [&] {
                           mpz_t r;
                           mpz_init(r);
                           mpz_mul(r, rawA, rawB);
                           sink += mpz_sgn(r);
                           mpz_clear(r);
                       }));

        report("quotient (2n digits) / B", digits,
               compare([&] { sink += bigWide.divided(bigB).isZero(); },
                       [&] {
                           mpz_t r;
                           mpz_init(r);
                           mpz_tdiv_q(r, rawWide, rawB);
                           sink += mpz_sgn(r);
                           mpz_clear(r);
                       }));

        // The grouped text is made once, outside the timing, so only parsing is timed; the raw
        // side parses the ungrouped digits.
        const QString grouped = bigA.toGroupedString(locale);
        report("parse grouped QString", digits,
               compare([&] { sink += BigInteger::parse(grouped).isZero(); },
                       [&] {
                           mpz_t r;
                           mpz_init(r);
                           mpz_set_str(r, a.c_str(), 10);
                           sink += mpz_sgn(r);
                           mpz_clear(r);
                       }));

        // Room for the digits, a sign and the terminating zero, allocated once outside the timing.
        std::string buffer(mpz_sizeinbase(rawA, 10) + 2, '\0');
        report("grouped text", digits,
               compare([&] { sink += bigA.toGroupedString(locale).size(); },
                       [&] {
                           mpz_get_str(buffer.data(), 10, rawA);
                           sink += buffer[0];
                       }));

        mpz_clear(rawA);
        mpz_clear(rawB);
        mpz_clear(rawWide);
    }
    std::printf("(ratio = ours / raw GMP, median of %d samples; raw parse reads plain ASCII digits, "
                "raw text writes into a ready buffer)\n",
                samples);
    benchMemo();
    benchCombinatorics();
    benchReport();
    // The exit code depends on sink; an improbable sum makes it 1.
    return sink == 42 ? 1 : 0;
}
