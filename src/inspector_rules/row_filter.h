#pragma once
// Which rows the inspector lists on each tab.
#include <QByteArrayView>

#include "inspector_rules/inspector_types.h"

namespace dd::inspector {

// Whether the property published as `name` of `owner` is listed on `tab`. `offered` is the
// grid's own choice, which stands where no rule decides: on the Properties tab a property that
// is an object, or both readable and writable, or a derived sub-row; nothing on the Events tab,
// since the model publishes no toolkit events.
bool isRowShown(QByteArrayView name, const RowOwner &owner, Tab tab, Language language, bool offered);

} // namespace dd::inspector
