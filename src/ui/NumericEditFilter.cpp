/*
 * Runs the text of a key press through the rule one character at a time and swallows the whole
 * event as soon as the rule sets a character to 0. Shortcuts and other control keys leave earlier
 * and reach the field.
 */
#include "ui/NumericEditFilter.h"

#include <QKeyEvent>

#include "model/TextUtils.h"

namespace cambrel {

NumericEditFilter::NumericEditFilter(Prompter& prompts, std::function<char()> decimalSeparator, QObject* parent,
                                     KeyRule rule)
    : QObject(parent), prompts_(prompts), separator_(std::move(decimalSeparator)), rule_(std::move(rule)) {
  if (!rule_) rule_ = [](char32_t& key, char separator, Prompter& p) { FilterNumericKey(key, separator, p); };
}

bool NumericEditFilter::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
  auto* key = static_cast<QKeyEvent*>(event);
  if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
  const QString text = key->text();
  for (QChar c : text) {
    // Backspace and Tab are characters the filter knows; other control
    // characters belong to keys that do not type.
    if (c.unicode() < 0x20 && c != QChar(8) && c != QChar(9)) return false;
    // Delete can carry the text 0x7F, which lies above the control range tested before.
    if (c.unicode() == 0x7F) return false;
  }
  // UCS-4 joins a surrogate pair, so the rule sees one whole character.
  for (char32_t c : text.toUcs4()) {
    rule_(c, separator_(), prompts_);
    if (c == 0) return true;
  }
  return false;
}

}  // namespace cambrel
