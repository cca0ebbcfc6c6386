#pragma once
// The names the inspector hides whatever the class: the windowing toolkit's vocabulary.
#include <QByteArrayView>

namespace dd::inspector {

bool isHiddenName(QByteArrayView name);

} // namespace dd::inspector
