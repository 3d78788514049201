// The main window's picture: decoded at the size it is shown at, decoded
// anew when that size changes, and kept when its file has gone since; or
// read on a worker thread and put in place when first needed. The built-in
// pictures stored at their display size.
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

#include "app/BakedPictures.h"
#include "app/CambrelWin.h"
#include "app/PictureDecoding.h"
#include "app/PictureLabel.h"
#include "app/Pictures.h"
#include "app/SplashScreen.h"
#include "model/MapModel.h"
#include "model/Prompts.h"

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

  void pictureReadWhileTheProgramGoesOn() {
    QTemporaryDir dir;
    const QString path = dir.filePath("picture.jpg");
    QImage source(400, 300, QImage::Format_RGB32);
    source.fill(QColor(40, 200, 40));
    QVERIFY(source.save(path));

    // In place at the first paint, at the label's size then.
    PictureLabel label;
    label.resize(200, 120);
    label.ShowPictureSoon(path);
    QImage painted = label.grab().toImage();
    QCOMPARE(label.pixmap().size(), QSize(200, 120));
    QVERIFY(qAbs(qGreen(painted.pixel(100, 60)) - 200) < 8);

    // A resize waits for it and reads it anew at the new size.
    PictureLabel resized;
    resized.resize(200, 120);
    resized.ShowPictureSoon(path);
    resized.show();
    resized.resize(150, 90);
    QCOMPARE(resized.pixmap().size(), QSize(150, 90));

    // One that cannot be read leaves the picture shown before; one shown
    // at once replaces one still being read.
    label.ShowPictureSoon(dir.filePath("missing.jpg"));
    label.WaitForPicture();
    QCOMPARE(label.pixmap().size(), QSize(200, 120));
    QVERIFY(qAbs(qGreen(label.pixmap().toImage().pixel(100, 60)) - 200) < 8);
    QImage other(400, 300, QImage::Format_RGB32);
    other.fill(QColor(40, 40, 200));
    const QString otherPath = dir.filePath("other.jpg");
    QVERIFY(other.save(otherPath));
    label.ShowPictureSoon(path);
    label.ShowPicture(otherPath);
    label.WaitForPicture();
    QVERIFY(qAbs(qBlue(label.grab().toImage().pixel(100, 60)) - 200) < 8);
  }

  // The start shows the built-in pictures from their stored pixels: the very
  // pixels a decode at that size gives, shared, not copied, by the pixmap.
  void builtInPicturesStoredAtTheSizeShown() {
    QTemporaryDir programDir;
    std::unique_ptr<MapModel> model = NewMapModel();
    ScriptedPrompts prompts;
    ScriptedWindowRunner windows;
    TCambrelWin main(*model, prompts, windows, {}, programDir.path().toStdString());
    TSplashScreen splash;
    struct Case {
      const char* path;
      QLabel* label;
      QSize requested;
    };
    for (const Case& c : {Case{SplashPictureResource, splash.findChild<QLabel*>(QStringLiteral("Image1")), QSize()},
                          Case{DesignTimePictureResource, main.Image1(), main.Image1()->size()}}) {
      const QImage stored = BakedPicture(QString::fromLatin1(c.path), c.requested);
      QVERIFY2(!stored.isNull(), c.path);  // the size the build stored it at is the size shown
      QCOMPARE(stored, DecodePicture(QString::fromLatin1(c.path), c.requested));
      QCOMPARE(c.label->pixmap().size(), stored.size());
      QCOMPARE(c.label->pixmap().toImage().constBits(), stored.constBits());
    }
    // Any other size is decoded from the JPEG.
    const QString rough = QString::fromLatin1(DesignTimePictureResource);
    QVERIFY(BakedPicture(rough, QSize(400, 300)).isNull());
    QCOMPARE(ReadPicture(rough, QSize(400, 300)), DecodePicture(rough, QSize(400, 300)));
  }
};

QTEST_MAIN(PictureLabelTest)
#include "PictureLabelTest.moc"
