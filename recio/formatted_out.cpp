/*
 * Writes items as lines under a layout. The layout's interpreter calls back into one writer:
 * `edit` turns a run of elements into fields, while `control` moves the position, copies literals
 * or changes the style that later numeric fields use. Lines are composed in the caller's record,
 * which is cleared before each one.
 */
#include <algorithm>
#include <utility>

#include "recio/field_out.h"
#include "recio/formatted.h"

namespace recio {
namespace {

class Writer {
public:
    Writer(Records& records, OutRecord& record, const Layout& layout)
        : records_{records}, record_{record}, layout_{layout} {
        record_.clear();
    }

    void edit(const Descriptor& field, const OutItem& elements) {
        // Width 0 stands for an `A` without a number, whose field is as wide as one element, not
        // as the whole run.
        const std::size_t width = field.width == 0 ? elements.size : field.width;
        for (std::size_t i = 0; i < elements.count; ++i) {
            put(field, record_.field(width), elements.element(i));
        }
    }

    void control(const Descriptor& descriptor) {
        const std::size_t position = record_.position();
        switch (descriptor.code) {
            case Code::literal: record_.put(layout_.literal(descriptor)); break;
            case Code::skip:
            case Code::right: record_.moveTo(position + descriptor.width); break;
            // Positions are unsigned, so the step is cut to what is there: TL5 at position 3 goes
            // to 0.
            case Code::left: record_.moveTo(position - std::min(position, descriptor.width)); break;
            // Columns count from 1, positions from 0. The compiler refuses T0, so this cannot
            // wrap.
            case Code::column: record_.moveTo(descriptor.width - 1); break;
            case Code::nextRecord: endRecord(); break;
            case Code::keepOpen:
                // The test compares addresses, so it needs the layout's own descriptor, not a
                // copy.
                if (layout_.endsWith(descriptor)) end_ = LineEnd::keptOpen;
                break;
            case Code::scale: style_.scale = descriptor.digits; break;
            case Code::plusShown: style_.plus = true; break;
            case Code::plusHidden: style_.plus = false; break;
            default: break;
        }
    }

    void endRecord() {
        // The exchange resets the ending, so keeping a line open holds for one record.
        records_.putRecord(record_, std::exchange(end_, LineEnd::closed));
        record_.clear();
    }

private:
    void put(const Descriptor& field, std::span<char> columns, const OutItem& value) const {
        const int digits = field.digits;
        switch (field.code) {
            case Code::integer: return putInteger(columns, integerOf(value), digits, style_);
            case Code::hexadecimal: return putHexadecimal(columns, value, digits);
            case Code::logical: return putLogical(columns, value.get<char>() != 0);
            case Code::fixed: return putFixed(columns, decimalOf(value), digits, style_);
            case Code::general: return putGeneral(columns, decimalOf(value), digits, style_);
            case Code::exponent: return putExponent(columns, decimalOf(value), digits, 'E', style_);
            case Code::doubleExponent:
                return putExponent(columns, decimalOf(value), digits, 'D', style_);
            default: return putText(columns, value.bytes());
        }
    }

    Records& records_;
    OutRecord& record_;
    const Layout& layout_;
    // Outlasts a record: a scale or sign setting still applies on later lines until changed.
    NumberStyle style_;
    LineEnd end_ = LineEnd::closed;
};

}  // namespace

void writeFormatted(Records& records, OutRecord& record, const Layout& layout, OutItems items) {
    Writer writer{records, record, layout};
    layout.interpret(items, writer);
    // The walk ends lines only at a slash or on reversion, so the last line is still pending, even
    // without items.
    writer.endRecord();
}

}  // namespace recio
