/*
 * Derives the output names from the station file's name by swapping the extension.
 */
#include "gravred/reduce/outnames.h"

#include <string>

namespace gravred {
namespace {

FileName withExtension(const FileName& name, std::string_view extension) {
    const std::string_view path = name.view();
    const std::size_t slash = path.rfind('/');
    // The search starts at the last slash, so dots in directory names do not count:
    // run.1/area1.dat gives run.1/area1.bou.
    const std::size_t dot = path.find('.', slash == std::string_view::npos ? 0 : slash);
    const std::string_view stem = dot == std::string_view::npos ? "" : path.substr(0, dot + 1);
    return FileName{std::string{stem}.append(extension)};
}

}  // namespace

Outnames outnames(const FileName& name) {
    return {withExtension(name, "bou"), withExtension(name, "new"), withExtension(name, "pos")};
}

Tcnames tcnames(const FileName& name) {
    return {withExtension(name, "tc"), withExtension(name, "tcp")};
}

}  // namespace gravred
