// make_road_key: an administrator's access key for the road scripts, made with the tests' key maker: a fresh
// key pair whose public key (PEM) is written for the setting "AccessKeys/PublicKeyPath", and a key file signed
// with its private key for the user "Setter" of the production level, bound to a stick's serial number.
//   make_road_key <public key file> <key file> <stick serial> [hours valid, 24 by default]
// Exit status 0 when both files are written, 1 with the reason on standard error.
#include "KeyMaker.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>

int main(int argc, char** argv)
{
    if (argc < 4 || argc > 5) {
        std::fprintf(stderr, "usage: make_road_key <public key file> <key file> <stick serial> [hours valid]\n");
        return 1;
    }
    const long hours = argc == 5 ? std::strtol(argv[4], nullptr, 10) : 24;
    if (hours <= 0) {
        std::fprintf(stderr, "make_road_key: the hours are not a positive number: %s\n", argv[4]);
        return 1;
    }
    KeyMaker maker;
    maker.writePublicKey(argv[1]);
    const uint32_t expiration = static_cast<uint32_t>(std::time(nullptr) + hours * 3600);
    const std::string key = maker.keyFile(KeyMaker::userMarkup(argv[3], expiration));
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    out.write(key.data(), static_cast<std::streamsize>(key.size()));
    out.close();
    std::ifstream written(argv[1]);
    if (!out || !written || ::testing::Test::HasFailure()) {
        std::fprintf(stderr, "make_road_key: %s or %s not written\n", argv[1], argv[2]);
        return 1;
    }
    return 0;
}
