#pragma once
// How the Options dialog reaches the design surface settings of the current design.
#include <optional>

#include "app/surface/surface_settings.h"

namespace dd::gui {

class DesignSettingsLink {
public:
    virtual ~DesignSettingsLink() = default;
    // What the current design uses now; nothing while there is no design.
    virtual std::optional<SurfaceSettings> applied() const = 0;
    // Makes the current design use `settings`; nothing happens without a design.
    virtual void apply(const SurfaceSettings &settings) = 0;
};

} // namespace dd::gui
