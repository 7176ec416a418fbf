// Prints the left edge of the shadow disc for a date given as YEAR MONTH DAY, so that the
// tests of the real program know where the black disc must stand.
#include <cstdint>
#include <cstdlib>
#include <iostream>

#include "moon_phase.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: shadow-left YEAR MONTH DAY\n";
        return 2;
    }
    const auto part = [&](int index) { return static_cast<std::uint16_t>(std::atoi(argv[index])); };
    const TDateParts date{part(3), part(2), part(1)};
    std::cout << ShadowLeft(MoonPhase(date)) << '\n';
    return 0;
}
