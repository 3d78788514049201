#pragma once
// The splash window shown while the program starts: a picture and one line of
// text, without a frame, centred on the screen.

#include <QWidget>

namespace cambrel {

class TSplashScreen : public QWidget {
 public:
  static constexpr int ClientWidth = 418;
  static constexpr int ClientHeight = 293;
  TSplashScreen();
};

}  // namespace cambrel
