// What the fuzz targets for text have in common.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "recio/chars.h"
#include "recio/item.h"

namespace testbed {

inline std::vector<std::string> splitLines(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> lines(1);
    for (const std::uint8_t byte : std::span{data, size}) {
        if (byte == '\n') {
            lines.emplace_back();
        } else {
            lines.back() += static_cast<char>(byte);
        }
    }
    return lines;
}

/// Variables of every type, from which the letters of a line choose the items of a transfer.
class Variables {
public:
    template <class Byte>
    std::vector<recio::Item<Byte>> chosenBy(const std::string& letters) {
        const std::array all{recio::itemOf<Byte>(byte_),     recio::itemOf<Byte>(word_),
                             recio::itemOf<Byte>(integers_), recio::itemOf<Byte>(real_),
                             recio::itemOf<Byte>(longReal_), recio::itemOf<Byte>(logical_),
                             recio::itemOf<Byte>(text_)};
        std::vector<recio::Item<Byte>> items;
        for (const char letter : letters.substr(0, 8)) {
            items.push_back(all[static_cast<unsigned char>(letter - 'a') % all.size()]);
        }
        return items;
    }

private:
    std::int8_t byte_ = 0;                    // a
    std::int16_t word_ = 0;                   // b
    std::array<std::int32_t, 3> integers_{};  // c
    float real_ = 0;                          // d
    double longReal_ = 0;                     // e
    bool logical_ = false;                    // f
    recio::Chars<5> text_;                    // g
};

}  // namespace testbed
