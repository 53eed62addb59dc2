#pragma once
// The corpus folder of a fuzz run: the first argument that is not an option, or null.

namespace dufo::fuzz {

inline const char* corpusFolder(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        if (argv[i][0] != '-')
            return argv[i];
    return nullptr;
}

}  // namespace dufo::fuzz
