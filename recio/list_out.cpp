/*
 * Writes a list of values as lines of at most 80 columns, each starting with a blank. `writeList`
 * hands the items over one by one, and each is appended to the one `OutRecord`. When a value does
 * not fit, the line goes to `Records` and the record is started afresh.
 */
#include "recio/field_out.h"
#include "recio/list.h"

namespace recio {
namespace {

constexpr std::size_t lineLength = 80;
constexpr std::size_t integerWidth = 11;

class ListWriter {
public:
    ListWriter(Records& records, OutRecord& record) : records_{records}, record_{record} {
        beginLine();
    }

    void put(const OutItem& value) {
        switch (value.type) {
            case Type::text: return putWrapped({value.data, value.size});
            case Type::integer: return putInteger(field(integerWidth), integerOf(value), 1);
            case Type::logical: return putLogical(field(1), value.get<char>() != 0);
            case Type::real: return putReal(value);
        }
    }

    void endLine() { records_.putRecord(record_, LineEnd::closed); }

private:
    void putWrapped(std::string_view text) {
        // A text of exactly `room()` characters also ends its line, so `room()` is at least 1 on
        // each pass and the loop advances.
        while (text.size() >= room()) {
            const std::string_view part = text.substr(0, room());
            record_.put(part);
            text.remove_prefix(part.size());
            endLine();
            beginLine();
        }
        record_.put(text);
    }

    void putReal(const OutItem& real) {
        const bool isFloat = real.size == sizeof(float);
        const int width = isFloat ? 15 : 24;
        const int decimals = isFloat ? 6 : 15;
        const Decimal value = decimalOf(real);
        const std::span<char> columns = field(static_cast<std::size_t>(width));
        // The limit is 8 for both sizes (15 - 6 - 1 and 24 - 15 - 1): exponents 1 to 7 are written
        // fixed, others with an E.
        if (value.exponent > 0 && value.exponent < width - decimals - 1) {
            putFixed(columns, value, decimals);
        } else {
            putExponent(columns, value, decimals, 'E', {.scale = 1});
        }
    }

    /// The columns for a value other than text; a blank parts it from an earlier one of the line.
    std::span<char> field(std::size_t width) {
        // Six integers with their blanks reach position 72; the seventh would need 12 more columns
        // and starts a new line.
        if (width + (hasNumber_ ? 1 : 0) >= room()) {
            endLine();
            beginLine();
        }
        if (hasNumber_) record_.put(" ");
        hasNumber_ = true;
        return record_.field(width);
    }

    void beginLine() {
        record_.clear();
        record_.put(" ");
        hasNumber_ = false;
    }

    [[nodiscard]] std::size_t room() const { return lineLength - record_.position(); }

    Records& records_;
    OutRecord& record_;
    bool hasNumber_ = false;
};

}  // namespace

void writeList(Records& records, OutRecord& record, OutItems items) {
    ListWriter writer{records, record};
    for (ItemCursor cursor{items}; !cursor.done();) writer.put(cursor.take(1));
    // An empty list still gives a line, of one blank.
    writer.endLine();
}

}  // namespace recio
