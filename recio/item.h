// The items of a transfer: typed values or arrays, seen as bytes so that one interpreter serves
// all.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

#include "recio/chars.h"

namespace recio {

static_assert(std::endian::native == std::endian::little && std::numeric_limits<float>::is_iec559,
              "binary files hold values in machine form: little-endian integers and IEEE reals");

enum class Type : std::uint8_t { integer, real, logical, text };

/// `count` elements of `size` bytes each.
template <class Byte>
struct Item {
    Type type;
    Byte* data;
    std::size_t size;
    std::size_t count;

    [[nodiscard]] std::span<Byte> bytes() const { return {data, size * count}; }
    [[nodiscard]] Item element(std::size_t index) const {
        return {type, data + index * size, size, 1};
    }

    /// The first element, which must be a `T`.
    template <class T>
    [[nodiscard]] T get() const {
        T value;
        std::memcpy(&value, data, sizeof value);
        return value;
    }

    template <class T>
    void set(T value) const {
        std::memcpy(data, &value, sizeof value);
    }
};

using OutItem = Item<const char>;
using InItem = Item<char>;
using OutItems = std::span<const OutItem>;
using InItems = std::span<const InItem>;

/// The types that can be transferred; none for any other.
template <class T>
inline constexpr std::optional<Type> typeOf = std::nullopt;
template <>
inline constexpr std::optional<Type> typeOf<std::int8_t> = Type::integer;
template <>
inline constexpr std::optional<Type> typeOf<std::int16_t> = Type::integer;
template <>
inline constexpr std::optional<Type> typeOf<std::int32_t> = Type::integer;
template <>
inline constexpr std::optional<Type> typeOf<float> = Type::real;
template <>
inline constexpr std::optional<Type> typeOf<double> = Type::real;
template <>
inline constexpr std::optional<Type> typeOf<bool> = Type::logical;
template <>
inline constexpr std::optional<Type> typeOf<char> = Type::text;
template <std::size_t Length>
inline constexpr std::optional<Type> typeOf<Chars<Length>> = Type::text;

/// The item for a single value, a string, or a contiguous range of values.
template <class Byte, class T>
Item<Byte> itemOf(T& value) {
    if constexpr (typeOf<std::remove_const_t<T>>.has_value()) {
        const std::span<T> single{&value, 1};
        return itemOf<Byte>(single);
    } else if constexpr (std::is_convertible_v<T&, std::string_view>) {
        const std::string_view text = value;
        return {Type::text, text.data(), text.size(), 1};
    } else {
        const std::span elements{value};
        using Element = typename decltype(elements)::value_type;
        constexpr Type type = typeOf<Element>.value();
        return {type, reinterpret_cast<Byte*>(elements.data()), sizeof(Element), elements.size()};
    }
}

template <class... Values>
std::array<OutItem, sizeof...(Values)> outItems(const Values&... values) {
    return {itemOf<const char>(values)...};
}

template <class... Values>
std::array<InItem, sizeof...(Values)> inItems(Values&... values) {
    return {itemOf<char>(values)...};
}

/// Adds to a list of items whose length is known only at run time. The list refers to the values.
template <class... Values>
void append(std::vector<OutItem>& items, const Values&... values) {
    (items.push_back(itemOf<const char>(values)), ...);
}

template <class Byte>
std::size_t byteCount(std::span<const Item<Byte>> items) {
    std::size_t total = 0;
    for (const Item<Byte>& item : items) total += item.bytes().size();
    return total;
}

/// Hands out the elements of a list of items in order.
template <class Byte>
class ItemCursor {
public:
    explicit ItemCursor(std::span<const Item<Byte>> items) : items_{items} { skipUsedUp(); }

    [[nodiscard]] bool done() const { return items_.empty(); }

    /// The next elements: at least one, at most `most`, all of one item.
    Item<Byte> take(std::size_t most) {
        Item<Byte> run = items_.front().element(taken_);
        run.count = std::min(most, items_.front().count - taken_);
        taken_ += run.count;
        skipUsedUp();
        return run;
    }

private:
    void skipUsedUp() {
        while (!items_.empty() && taken_ == items_.front().count) {
            items_ = items_.subspan(1);
            taken_ = 0;
        }
    }

    std::span<const Item<Byte>> items_;
    std::size_t taken_ = 0;
};

}  // namespace recio
