#include "app/SplashScreen.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QScreen>

#include "app/Pictures.h"

namespace cambrel {

TSplashScreen::TSplashScreen() : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint) {
  setObjectName(QStringLiteral("SplashScreen"));
  setFixedSize(ClientWidth, ClientHeight);
  auto* picture = new QLabel(this);
  picture->setObjectName(QStringLiteral("Image1"));
  picture->setGeometry(0, 0, ClientWidth, ClientHeight);
  picture->setScaledContents(true);
  // Both splash windows show the one picture, decoded once.
  static const QImage decoded = ReadPicture(QString::fromLatin1(SplashPictureResource));
  picture->setPixmap(QPixmap::fromImage(decoded));
  auto* label = new QLabel(QStringLiteral("Starting Cambrel ..."), this);
  label->setObjectName(QStringLiteral("Label1"));
  label->setAlignment(Qt::AlignCenter);
  label->setStyleSheet(QStringLiteral("color: #1c2f4a; background: transparent;"));
  label->setGeometry(0, ClientHeight - 30, ClientWidth, 20);
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    QRect area = screen->availableGeometry();
    move(area.center() - QPoint(ClientWidth / 2, ClientHeight / 2));
  }
}

}  // namespace cambrel
