#pragma once
// Reading a DESIGN argument into a design of the right language.
#include <QString>

#include <memory>
#include <optional>

#include "designfile/stream_value.h"
#include "model/design_root.h"
#include "model/language.h"

namespace dlgc {

struct LoadedDesign {
    dd::Language language;
    std::unique_ptr<dd::DesignRoot> root;
};

// What the designer shows in message boxes goes to standard error as warnings.
dd::MessageSink &warningPrinter();

// Reads DESIGN (binary or text form); errors are printed and give nothing. The design's
// messages, from reading on, go to warningPrinter().
std::optional<LoadedDesign> loadDesign(const QString &path, std::optional<dd::Language> forced);

} // namespace dlgc
