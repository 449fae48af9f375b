// Times the draw simulator: EuroMillions tickets a second on one core and on every core, and how
// soon a run stops after it is cancelled.
#include "core/sim/drawsimulator.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

int benchSimulator(int argc, char **argv)
{
    using Clock = std::chrono::steady_clock;
    const std::uint64_t tickets = argc > 0 ? std::strtoull(argv[0], nullptr, 10) : 10000000;
    const sim::DrawSimulator simulator(*sim::builtInRules(QStringLiteral("euro")));
    const int cores = int(std::max(1u, std::thread::hardware_concurrency()));

    std::printf("EuroMillions (5 of 50 + 2 of 12), %llu tickets\n", static_cast<unsigned long long>(tickets));
    double single = 0;
    for (int threads = 1; threads <= cores; threads *= 2) {
        double best = 0;
        for (int run = 0; run < 3; ++run)
            best = std::max(best, simulator.run(tickets, 1, threads).rate());
        if (threads == 1)
            single = best;
        std::printf("threads %2d: %12.0f tickets/s  (x%.2f of one thread)\n", threads, best, best / single);
        if (threads * 2 > cores && threads != cores)
            threads = cores / 2;
    }
    std::printf("ours-1-thread %.0f\n", single);

    // Cancel a long run after 200 ms and time how long it takes to return.
    std::atomic<bool> cancel{false};
    Clock::time_point cancelledAt;
    std::thread stopper([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        cancelledAt = Clock::now();
        cancel = true;
    });
    simulator.run(sim::DrawSimulator::kMaxTickets, 1, 0, &cancel);
    const double late = std::chrono::duration<double, std::milli>(Clock::now() - cancelledAt).count();
    stopper.join();
    std::printf("cancel: stopped %.1f ms after the request\n", late);
    return 0;
}
