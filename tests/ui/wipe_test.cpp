// The Encrypt dialog wipes its copies of the seal password (the field's text it pulled, and the
// retyped one) once the seal is done, and the engine wipes the narrow form it sealed with.
#include "dialog_fixture.h"
#include "dlg_encrypt.h"
#include "wipe_recorder.h"

namespace tessaro::test {
namespace {

class WipeTest : public DialogTest {};

TEST_F(WipeTest, EncryptDialogWipesItsPasswordCopies) {
    const auto host = dir_.Write("host.jpg", PatternBytes(3000, 4));
    LoadKeyfile();
    Click("buttonEncrypt");
    auto* encrypt = dialog_->findChild<CDlgEncrypt*>();
    ASSERT_NE(encrypt, nullptr);
    for (const char* name : {"editPassword", "editRetype"}) {
        QLineEdit* field = encrypt->findChild<QLineEdit*>(QString::fromLatin1(name));
        ASSERT_NE(field, nullptr);
        field->setFocus();
        Type(field, QStringLiteral("Ui-Seal-Pw\u00e9"));
    }
    shell_.saveAnswers.push_back(QPath(host));
    WipeRecorder wiped;
    wiped.Watch("password, UTF-16", std::u16string_view(u"Ui-Seal-Pw\u00e9"));
    wiped.Watch("password, narrow", std::string("Ui-Seal-Pw\xe9"));
    Click(encrypt->findChild<QPushButton*>(QStringLiteral("buttonOk")));
    ASSERT_EQ(shell_.messages.size(), 1u);
    EXPECT_EQ(shell_.messages[0].icon, MessageIcon::Information);  // sealed
    EXPECT_GT(std::filesystem::file_size(host), 3000u);
    EXPECT_EQ(wiped.NotWiped(), std::vector<std::string>{});
    // The password and the retyped password: two copies of the UTF-16 text.
    EXPECT_GE(wiped.Count("password, UTF-16"), 2);
}

}  // namespace
}  // namespace tessaro::test
