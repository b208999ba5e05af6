// Synthesises the game's sounds into a directory: deadhall-sfxgen OUTDIR
#include <filesystem>
#include <iostream>

#include "tools/sfxgen/SoundBank.h"
#include "tools/sfxgen/WavFile.h"

// Creates the output directory, has the sounds synthesised in memory, then writes each to a WAV
// file named after it. The first failed write ends the run and leaves the files already written in
// place. Exit status is 2 for wrong usage and 1 for a failure.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: deadhall-sfxgen OUTDIR\n";
        return 2;
    }
    // This overload reports failure through ec instead of throwing; a directory that already
    // exists is no error.
    std::error_code ec;
    std::filesystem::create_directories(argv[1], ec);
    if (ec) {
        std::cerr << "deadhall-sfxgen: cannot create " << argv[1] << ": " << ec.message() << "\n";
        return 1;
    }
    const auto sounds = dh::sfxgen::MakeSounds();
    for (const auto& sound : sounds) {
        const std::string path = std::string(argv[1]) + "/" + sound.name + ".wav";
        if (!dh::sfxgen::WriteWav(path, sound.samples)) {
            std::cerr << "deadhall-sfxgen: cannot write " << path << "\n";
            return 1;
        }
    }
    std::cout << "deadhall-sfxgen: " << sounds.size() << " sounds in " << argv[1] << "\n";
    return 0;
}
