// Pictures of the program folder read by the one reader: a missing picture is nothing; whatever
// else under its name gives no picture is named to the user, and nothing waits on a pipe or
// reads an endless device.
#include "ui/qt/image_file.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <fstream>

#include "support/testing/damaged_file.h"
#include "support/tests/temp_folder.h"
#include "ui/qt/tests/qt_app.h"
#include "ui/scripted_services.h"

namespace {

using support::testing::Damage;

std::string bitmap_bytes() {
    QImage image(8, 4, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes.toStdString();
}

TEST(ImageFile, AMissingPictureIsNothingAnyOtherFailureIsNamed) {
    ui::testing::application();
    support::TempFolder folder;
    const std::string sound = bitmap_bytes();
    {
        std::ofstream(folder.path() / "GW05.bmp", std::ios::binary) << sound;
        const ui::ImageFile read = ui::load_image(folder.path(), "gw05.BMP");  // any case of the name
        EXPECT_EQ(read.image.size(), QSize(8, 4));
        EXPECT_FALSE(read.failure);
        const ui::ImageFile missing = ui::load_image(folder.path(), "GW06.bmp");
        EXPECT_TRUE(missing.image.isNull());
        EXPECT_FALSE(missing.failure);
    }
    for (const Damage d : support::testing::kEveryDamage) {
        SCOPED_TRACE(support::testing::damage_name(d));
        support::testing::damage_file(folder.path() / "GW05.bmp", d, sound);
        ui::ScriptedServices services;
        const QImage image = ui::load_image(folder.path(), "GW05.bmp", services);
        // A bitmap grown with zeros past the text files' limit is still a picture, and one cut short
        // is decoded as far as it goes; nothing else is a picture.
        if (d == Damage::too_large || d == Damage::truncated) {
            EXPECT_EQ(image.size(), QSize(8, 4));
            EXPECT_TRUE(services.messages.empty());
            continue;
        }
        EXPECT_TRUE(image.isNull());
        ASSERT_EQ(services.messages.size(), 1u);
        EXPECT_NE(services.messages[0].text.find("GW05.bmp"), std::string::npos) << services.messages[0].text;
        EXPECT_EQ(services.messages[0].caption, "UWAGA");
    }
}

}  // namespace
