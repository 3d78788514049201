#include "app/SplashScreen.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <future>

#include "app/Pictures.h"

namespace cambrel {

namespace {

// Both splash windows show the one picture, decoded once, on a pool thread.
std::shared_future<QImage> SplashPicture() {
  static const std::shared_future<QImage> decoded =
      ReadPictureSoon(QString::fromLatin1(SplashPictureResource));
  return decoded;
}

}  // namespace

TSplashScreen::TSplashScreen() : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint) {
  setObjectName(QStringLiteral("SplashScreen"));
  setFixedSize(ClientWidth, ClientHeight);
  auto* picture = new QLabel(this);
  picture->setObjectName(QStringLiteral("Image1"));
  picture->setGeometry(0, 0, ClientWidth, ClientHeight);
  picture->setScaledContents(true);
  const std::shared_future<QImage> decoded = SplashPicture();
  auto* label = new QLabel(QStringLiteral("Starting Cambrel ..."), this);
  label->setObjectName(QStringLiteral("Label1"));
  label->setAlignment(Qt::AlignCenter);
  label->setStyleSheet(QStringLiteral("color: #1c2f4a; background: transparent;"));
  label->setGeometry(0, ClientHeight - 30, ClientWidth, 20);
  // While the picture is decoded the font system starts up here, as the
  // text's first paint would make it do.
  label->fontMetrics().height();
  picture->setPixmap(QPixmap::fromImage(decoded.get()));
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    QRect area = screen->availableGeometry();
    move(area.center() - QPoint(ClientWidth / 2, ClientHeight / 2));
  }
}

}  // namespace cambrel
