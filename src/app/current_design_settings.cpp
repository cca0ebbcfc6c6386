/*
 * Reads and writes the settings of whichever surface the host holds at call time; with no surface,
 * applied gives nullopt and apply does nothing.
 */
#include "app/current_design_settings.h"

#include "app/design_host.h"
#include "app/surface/design_surface.h"

namespace dd::gui {

std::optional<SurfaceSettings> CurrentDesignSettings::applied() const
{
    if (const DesignSurface *surface = m_host.surface())
        return surface->settings();
    return std::nullopt;
}

void CurrentDesignSettings::apply(const SurfaceSettings &settings)
{
    if (DesignSurface *surface = m_host.surface())
        surface->setSettings(settings);
}

} // namespace dd::gui
