// SPDX-License-Identifier: GPL-3.0-or-later
// make_icons <outdir>: writes the program's two icons as .ico files into <outdir>.
// Run through the regenerate_icons target; the results are committed in assets/.
#include "IcoEncoder.h"
#include "IconArtwork.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <iostream>

namespace {

struct IconFile {
    const char *name;
    const IconDesign &design;
};

const std::array<IconFile, 2> kIconFiles{{{"window.ico", WindowIcon}, {"mainicon.ico", MainIcon}}};

bool writeFile(const std::filesystem::path &path, const std::vector<std::uint8_t> &bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char *>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.close();
    return static_cast<bool>(out);
}

} // namespace

int main(int argc, char **argv) {
    if (argc != 2) {
        std::cerr << "usage: make_icons <outdir>\n";
        return 2;
    }
    const std::filesystem::path outDir = argv[1];
    for (const IconFile &file : kIconFiles) {
        const std::filesystem::path path = outDir / file.name;
        if (!writeFile(path, EncodeIco(file.design))) {
            std::cerr << "make_icons: cannot write " << path << '\n';
            return 1;
        }
    }
    return 0;
}
