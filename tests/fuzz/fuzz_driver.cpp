// A small mutation driver for the fuzz targets, for compilers without
// libFuzzer: fuzz_driver SECONDS SEED-FILE...  It calls the target's
// LLVMFuzzerTestOneInput with each seed, then with random mutations of them
// (bit flips, byte changes, insertions, deletions, truncations, splices and
// repeated blocks) until the time is up.  The sanitizers report any fault.
//
// The random generator is seeded from the clock, so that every run tries
// other inputs; the seed is printed first.  ZOLT_FUZZ_SEED=N replays the
// run of seed N (the same inputs, as far as the time allows).
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

using Bytes = std::vector<uint8_t>;

Bytes Read_Seed(const char* path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void Mutate(Bytes* b, const std::vector<Bytes>& seeds, std::mt19937* rng)
{
    std::uniform_int_distribution<int> kind(0, 7);
    auto pos = [&](std::size_t n) { return n == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, n - 1)(*rng); };
    const int rounds = 1 + static_cast<int>((*rng)() % 8);
    for (int r = 0; r < rounds; ++r) {
        switch (kind(*rng)) {
        case 0: if (!b->empty()) (*b)[pos(b->size())] ^= static_cast<uint8_t>(1u << ((*rng)() % 8)); break;
        case 1: if (!b->empty()) (*b)[pos(b->size())] = static_cast<uint8_t>((*rng)()); break;
        case 2: b->insert(b->begin() + static_cast<long>(pos(b->size() + 1)), static_cast<uint8_t>((*rng)())); break;
        case 3: if (!b->empty()) b->erase(b->begin() + static_cast<long>(pos(b->size()))); break;
        case 4: b->resize(pos(b->size() + 1)); break;
        case 5: {
            const Bytes& other = seeds[pos(seeds.size())];
            const std::size_t at = pos(other.size() + 1);
            b->insert(b->end(), other.begin() + static_cast<long>(at), other.end());
            break;
        }
        case 6: {
            if (b->empty()) break;
            const std::size_t at = pos(b->size());
            const std::size_t len = 1 + pos(std::min<std::size_t>(64, b->size() - at));
            const Bytes block(b->begin() + static_cast<long>(at), b->begin() + static_cast<long>(at + len));
            for (int i = 0; i < 1 + static_cast<int>((*rng)() % 200); ++i) b->insert(b->end(), block.begin(), block.end());
            break;
        }
        default: {
            static const char* const TOKENS[] = {"\n", "\r\n", " ", "#", "\xAE", "\xAF", "-1", "999999999", "1e308", "nan", "#NAD", "~DATA", "#RECORD", "#FOLDER", "END#"};
            const std::string t = TOKENS[pos(std::size(TOKENS))];
            b->insert(b->begin() + static_cast<long>(pos(b->size() + 1)), t.begin(), t.end());
            break;
        }
        }
    }
    if (b->size() > (1u << 20)) b->resize(1u << 20);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s SECONDS [SEED-FILE...]\n", argv[0]);
        return 2;
    }
    const double seconds = std::atof(argv[1]);
    std::vector<Bytes> seeds;
    for (int i = 2; i < argc; ++i) seeds.push_back(Read_Seed(argv[i]));
    if (seeds.empty()) seeds.emplace_back();
    for (const Bytes& s : seeds) LLVMFuzzerTestOneInput(s.data(), s.size());

    unsigned long random_seed = static_cast<unsigned long>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
    if (const char* replay = std::getenv("ZOLT_FUZZ_SEED")) random_seed = std::strtoul(replay, nullptr, 10);
    random_seed &= 0xFFFFFFFFul;
    std::printf("random seed %lu (replay with ZOLT_FUZZ_SEED=%lu)\n", random_seed, random_seed);
    std::fflush(stdout);
    std::mt19937 rng(static_cast<std::mt19937::result_type>(random_seed));
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    long runs = 0;
    while (std::chrono::steady_clock::now() < end) {
        Bytes input = seeds[rng() % seeds.size()];
        Mutate(&input, seeds, &rng);
        LLVMFuzzerTestOneInput(input.data(), input.size());
        ++runs;
    }
    std::printf("%ld inputs, no fault\n", runs);
    return 0;
}
