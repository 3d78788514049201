// The main window's picture: decoded at the size it is shown at, decoded
// anew when that size changes, and kept when its file has gone since.
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

#include "app/PictureLabel.h"

using namespace cambrel;

class PictureLabelTest : public QObject {
  Q_OBJECT

 private slots:
  void pictureFollowsTheLabelsSize() {
    QTemporaryDir dir;
    const QString path = dir.filePath("picture.jpg");
    QImage source(400, 300, QImage::Format_RGB32);
    source.fill(QColor(200, 40, 40));
    QVERIFY(source.save(path));

    PictureLabel label;
    label.resize(200, 120);
    label.ShowPicture(path);
    QCOMPARE(label.pixmap().size(), QSize(200, 120));
    QVERIFY(qAbs(qRed(label.pixmap().toImage().pixel(100, 60)) - 200) < 8);

    label.show();
    label.resize(150, 90);
    QCOMPARE(label.pixmap().size(), QSize(150, 90));

    QVERIFY(QFile::remove(path));
    label.resize(120, 80);
    QCOMPARE(label.pixmap().size(), QSize(150, 90));
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, label.ShowPicture(path));
    QCOMPARE(label.pixmap().size(), QSize(150, 90));
  }
};

QTEST_MAIN(PictureLabelTest)
#include "PictureLabelTest.moc"
