#pragma once
// A widget given its object name as it is made, by which tests and the
// screenshot tool find it: `label_ = Named(new QLabel(caption, this), "Label1");`

#include <QString>

namespace cambrel {

template <class Widget>
Widget* Named(Widget* widget, const char* name) {
  widget->setObjectName(QString::fromLatin1(name));
  return widget;
}

}  // namespace cambrel
