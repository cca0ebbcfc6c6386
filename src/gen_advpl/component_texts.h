/*
 * Declares the text producers for each model class. scriptOf gives a component's creation
 * statement, varScriptOf its declarations, and staticScriptOf its static functions. Overloads are
 * chosen by static type, so a caller must pass the concrete class. Only the popup menu, the browse
 * and the grid have all three kinds; the enchoice has two, and every other class has only
 * scriptOf.
 */
#pragma once
// The texts the ADVPL classes publish as `Script`, `VarScript` and `StaticScript`, one function
// per class and kind; text_writers.h installs them into the model.
#include <QString>

namespace dd {

// Forward declarations are enough here because every function takes a const reference.
class TTBitmap;
class TTButton;
class TTCheckBox;
class TTComboBox;
class TTDbTree;
class TTEnchoice;
class TTFolder;
class TTGet;
class TTGroup;
class TTListBox;
class TTMSDialog;
class TTMsNewGetDados;
class TTMsSelect;
class TTMultiGet;
class TTPanel;
class TTPopupMenu;
class TTRadMenu;
class TTSButton;
class TTSay;
class TTScrollBox;
class TToFont;

QString scriptOf(const TTMSDialog &root);
QString scriptOf(const TToFont &font);

QString scriptOf(const TTSay &say);
QString scriptOf(const TTGet &get);
QString scriptOf(const TTMultiGet &memo);

QString scriptOf(const TTButton &button);
QString scriptOf(const TTSButton &button);
QString scriptOf(const TTCheckBox &box);
QString scriptOf(const TTComboBox &combo);
QString scriptOf(const TTListBox &list);
QString scriptOf(const TTRadMenu &radio);

QString scriptOf(const TTPanel &panel);
QString scriptOf(const TTGroup &group);
QString scriptOf(const TTFolder &folder);
QString scriptOf(const TTScrollBox &box);
QString scriptOf(const TTBitmap &bitmap);

QString scriptOf(const TTPopupMenu &popup);
QString varScriptOf(const TTPopupMenu &popup);
QString staticScriptOf(const TTPopupMenu &popup);

QString scriptOf(const TTEnchoice &enchoice);
QString varScriptOf(const TTEnchoice &enchoice);

QString scriptOf(const TTMsSelect &browse);
QString varScriptOf(const TTMsSelect &browse);
QString staticScriptOf(const TTMsSelect &browse);

QString scriptOf(const TTMsNewGetDados &grid);
QString varScriptOf(const TTMsNewGetDados &grid);
QString staticScriptOf(const TTMsNewGetDados &grid);

QString scriptOf(const TTDbTree &tree);

} // namespace dd
