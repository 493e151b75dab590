// Record layouts such as "(A8,1X,4F7.2)": compiled once, then walked beside the items of a
// transfer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "recio/item.h"
#include "recio/status.h"

namespace recio {

enum class Code : std::uint8_t {
    // Fields, each of which takes an element of an item.
    text,            ///< A, Aw
    integer,         ///< Iw, Iw.m
    hexadecimal,     ///< Zw
    logical,         ///< Lw
    fixed,           ///< Fw.d
    exponent,        ///< Ew.d
    doubleExponent,  ///< Dw.d
    general,         ///< Gw.d
    // Everything else.
    literal,        ///< 'text'
    skip,           ///< nX
    right,          ///< TRn
    left,           ///< TLn
    column,         ///< Tn
    nextRecord,     ///< a slash
    keepOpen,       ///< a backslash
    endIfDone,      ///< a colon
    scale,          ///< kP
    plusShown,      ///< SP
    plusHidden,     ///< SS
    blanksIgnored,  ///< BN
    blanksZero,     ///< BZ
};

struct Descriptor {
    Code code;
    std::size_t width = 0;   ///< w or n, in columns; 0 for an `A` without a width
    int digits = 0;          ///< d or m of a field; k of a scale factor
    std::size_t repeat = 1;  ///< of a field
    std::size_t start = 0;   ///< where a literal's text begins in the layout's store

    [[nodiscard]] bool isField() const { return code < Code::literal; }
};

class Layout {
public:
    /// Compiles `text`; one that is no layout fails with a status from 6980 to 6992.
    explicit Layout(std::string_view text);

    [[nodiscard]] std::string_view literal(const Descriptor& descriptor) const {
        return std::string_view{literals_}.substr(descriptor.start, descriptor.width);
    }

    /// Whether the layout ends with this very descriptor.
    [[nodiscard]] bool endsWith(const Descriptor& descriptor) const {
        return &descriptor == &descriptors_.back();
    }

    /// Pairs the items with the fields. `editor.edit(field, elements)` gets the elements that fall
    /// to a field, `editor.control(descriptor)` everything else up to the first field without one.
    /// With items left at the end, a new record goes on from the last top-level group.
    template <class Byte, class Editor>
    void interpret(std::span<const Item<Byte>> items, Editor& editor) const {
        ItemCursor<Byte> cursor{items};
        std::span<const Descriptor> pass = descriptors_;
        while (walk(pass, cursor, editor) && !cursor.done()) {
            if (!canRevert_) throw Failure{Status::noFieldForItem};
            editor.control(Descriptor{Code::nextRecord});
            pass = std::span{descriptors_}.subspan(reversion_);
        }
    }

private:
    class Compiler;

    /// False if the items ran out before the descriptors.
    template <class Byte, class Editor>
    static bool walk(std::span<const Descriptor> pass, ItemCursor<Byte>& cursor, Editor& editor) {
        for (const Descriptor& descriptor : pass) {
            if (!descriptor.isField()) {
                if (descriptor.code == Code::endIfDone && cursor.done()) return false;
                editor.control(descriptor);
                continue;
            }
            for (std::size_t left = descriptor.repeat; left > 0;) {
                if (cursor.done()) return false;
                const Item<Byte> elements = cursor.take(left);
                checkFit(descriptor.code, elements.type);
                editor.edit(descriptor, elements);
                left -= elements.count;
            }
        }
        return true;
    }

    static void checkFit(Code field, Type type) {
        if (field == Code::text) return;  // shows the bytes of any item
        switch (type) {
            case Type::text: throw Failure{Status::textMismatch};
            case Type::integer:
                if (field == Code::integer || field == Code::hexadecimal) return;
                throw Failure{Status::integerMismatch};
            case Type::logical:
                if (field == Code::logical) return;
                throw Failure{Status::logicalMismatch};
            case Type::real:
                if (field >= Code::fixed) return;
                throw Failure{Status::realMismatch};
        }
    }

    std::vector<Descriptor> descriptors_;  ///< with the groups written out
    std::string literals_;
    std::size_t reversion_ = 0;  ///< the descriptor at which the last top-level group begins
    bool canRevert_ = false;     ///< there is a field from there on
};

}  // namespace recio
