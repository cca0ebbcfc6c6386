#pragma once
// The Options dialog's way to the current design's surface settings: whatever design the host
// holds when the dialog asks.
#include "options/design_settings_link.h"

namespace dd::gui {

class DesignHost;

class CurrentDesignSettings : public DesignSettingsLink {
public:
    explicit CurrentDesignSettings(DesignHost &host) : m_host(host) {}

    std::optional<SurfaceSettings> applied() const override;
    void apply(const SurfaceSettings &settings) override;

private:
    DesignHost &m_host;
};

} // namespace dd::gui
