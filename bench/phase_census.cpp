// Prints the census of the phase arithmetic over the whole date domain, and how fast the
// computation runs beside a loop that computes only the day numbers.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "census.h"
#include "interface_floor.h"
#include "moon_phase.h"

namespace {

// The last year a uint16_t holds, so the census covers the whole date domain: 65536 years x 12 x
// 31 = 24,379,392 inputs.
constexpr int kLastYear = 65535;
// Odd, so that the median is one pass's own figure.
constexpr int kPasses = 5;

// Runs body kPasses times and returns the median time per input, which one slow pass cannot move;
// with 5 passes that is passes[2] after sorting.
template <typename Body>
double MedianNanosecondsPerInput(std::int64_t inputs, Body body) {
    std::vector<double> passes;
    for (int pass = 0; pass < kPasses; ++pass) {
        const auto start = std::chrono::steady_clock::now();
        body();
        const std::chrono::duration<double, std::nano> elapsed = std::chrono::steady_clock::now() - start;
        // inputs must be non-zero; TakeCensus supplies it, and the loops below run over the same
        // dates, so the division gives time per date.
        passes.push_back(elapsed.count() / static_cast<double>(inputs));
    }
    std::sort(passes.begin(), passes.end());
    return passes[kPasses / 2];
}

// The checksums keep the optimiser from dropping the loops.
volatile std::int64_t checksum;

// The same dates in the same order as TakeCensus, including days past a month's end, so
// figures.Inputs counts its calls.
void ComputeEveryShadow() {
    std::int64_t sum = 0;
    for (int year = 0; year <= kLastYear; ++year)
        for (std::uint16_t month = 1; month <= 12; ++month)
            for (std::uint16_t day = 1; day <= 31; ++day)
                sum += ShadowLeft(MoonPhase(TDateParts{day, month, static_cast<std::uint16_t>(year)}));
    // The volatile store makes sum observable, so the loop's calls cannot be dropped.
    checksum = sum;
}

// Same loop through the cheapest functions of the same signatures: what the interface costs
// without the arithmetic.
void ComputeEveryInterfaceFloor() {
    std::int64_t sum = 0;
    for (int year = 0; year <= kLastYear; ++year)
        for (std::uint16_t month = 1; month <= 12; ++month)
            for (std::uint16_t day = 1; day <= 31; ++day)
                sum += PhaseAsLeft(DayNumberAsPhase(TDateParts{day, month, static_cast<std::uint16_t>(year)}));
    checksum = sum;
}

// The baseline: the ratio printed below is what the phase and shadow steps cost on top of the day
// number alone.
void ComputeEveryDayNumber() {
    std::int64_t sum = 0;
    for (int year = 0; year <= kLastYear; ++year)
        for (int month = 1; month <= 12; ++month)
            for (int day = 1; day <= 31; ++day)
                sum += DateToDayNumber(year, month, day);
    checksum = sum;
}

}  // namespace

int main() {
    const CensusFigures figures = TakeCensus(kLastYear);
    std::printf("inputs: %lld\n", static_cast<long long>(figures.Inputs));
    std::printf("step4-sensitive: %lld\n", static_cast<long long>(figures.Step4Sensitive));
    std::printf("double-x-differs: %lld\n", static_cast<long long>(figures.DoubleXDiffers));
    std::printf("double-position-differs: %lld\n", static_cast<long long>(figures.DoublePositionDiffers));
    std::printf("exact-ties: %lld\n", static_cast<long long>(figures.ExactTies));
    std::printf("positions:");
    for (const std::int64_t count : figures.Positions)
        std::printf(" %lld", static_cast<long long>(count));
    std::printf("\n");

    const double shadow = MedianNanosecondsPerInput(figures.Inputs, ComputeEveryShadow);
    const double dayNumber = MedianNanosecondsPerInput(figures.Inputs, ComputeEveryDayNumber);
    std::printf("ns-per-input: %.2f\n", shadow);
    std::printf("day-number-ns-per-input: %.2f\n", dayNumber);
    std::printf("ratio: %.2f\n", shadow / dayNumber);
    // Timed after the ratio is printed, so it adds a third figure without changing the first two.
    const double floor = MedianNanosecondsPerInput(figures.Inputs, ComputeEveryInterfaceFloor);
    std::printf("interface-floor-ns-per-input: %.2f\n", floor);
}
