// Character values of a fixed length, and the few things done to text everywhere.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <string_view>

namespace recio {

/// Fills `target` from the left with `text`, cut or padded with blanks.
constexpr void assignPadded(std::span<char> target, std::string_view text) {
    const auto rest = std::ranges::copy(text.substr(0, target.size()), target.begin()).out;
    std::fill(rest, target.end(), ' ');
}

/// Exactly `Length` characters, padded with blanks.
template <std::size_t Length>
class Chars {
public:
    constexpr Chars() { bytes_.fill(' '); }
    constexpr explicit Chars(std::string_view text) { assignPadded(bytes_, text); }

    [[nodiscard]] constexpr std::string_view view() const { return {bytes_.data(), Length}; }
    [[nodiscard]] constexpr std::span<char> span() { return bytes_; }

    /// Columns `first` to `last`, counted from 1.
    [[nodiscard]] constexpr std::string_view columns(std::size_t first, std::size_t last) const {
        return view().substr(first - 1, last - first + 1);
    }

    /// Overwrites the columns from `first` on, counted from 1, with `text`.
    constexpr void put(std::size_t first, std::string_view text) {
        std::ranges::copy(text, span().subspan(first - 1, text.size()).begin());
    }

private:
    std::array<char, Length> bytes_{};
};

constexpr bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

constexpr bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

constexpr char upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

constexpr bool equalIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, upper, upper);
}

/// `text` without the characters of `unwanted` at its start.
constexpr std::string_view trimLeft(std::string_view text, std::string_view unwanted = " ") {
    return text.substr(std::min(text.find_first_not_of(unwanted), text.size()));
}

/// `text` without the characters of `unwanted` at its end.
constexpr std::string_view trimRight(std::string_view text, std::string_view unwanted = " ") {
    return text.substr(0, text.find_last_not_of(unwanted) + 1);
}

constexpr std::string_view trim(std::string_view text) {
    return trimLeft(trimRight(text));
}

}  // namespace recio
