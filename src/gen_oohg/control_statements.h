#pragma once
// The creation statements of the OOHG classes, the texts behind their `Script`;
// text_writers.h installs them into the model.
#include <QString>

namespace dd {

class THButton;
class THCheckBox;
class THComboBox;
class THEdit;
class THEditRich;
class THFrame;
class THImage;
class THLabel;
class THListBox;
class THRadioGroup;
class THTab;
class THTree;
class THWindow;

// The DefineWindow statement, one line.
QString scriptOf(const THWindow &window);

// Each control's statement, its lines ended by a CR but the last. `componentIndex` is the
// control's position in its root's list of components.
QString scriptOf(const THLabel &label, qsizetype componentIndex);
QString scriptOf(const THEdit &edit, qsizetype componentIndex);
QString scriptOf(const THEditRich &edit, qsizetype componentIndex);
QString scriptOf(const THButton &button, qsizetype componentIndex);
QString scriptOf(const THCheckBox &box, qsizetype componentIndex);
QString scriptOf(const THComboBox &combo, qsizetype componentIndex);
QString scriptOf(const THListBox &list, qsizetype componentIndex);
QString scriptOf(const THRadioGroup &group, qsizetype componentIndex);
QString scriptOf(const THFrame &frame, qsizetype componentIndex);
QString scriptOf(const THTab &tab, qsizetype componentIndex);
QString scriptOf(const THImage &image, qsizetype componentIndex);
QString scriptOf(const THTree &tree, qsizetype componentIndex);

} // namespace dd
