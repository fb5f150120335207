// The dialog tables every window is built from: what a dialog template needs of them.
#include "dialog_layout.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace tessaro {
namespace {

TEST(DialogLayout, EveryTableIsOneDialogTemplate) {
    const struct {
        const char* dialog;
        DialogLayout layout;
        std::set<int> idsUsed;  // what the dialog's code looks up
    } cases[] = {
        {"main",
         MainDialogLayout(),
         {main_dialog::kIdExit, main_dialog::kIdPasteUsername, main_dialog::kIdSiteName,
          main_dialog::kIdPasteSite, main_dialog::kIdResult, main_dialog::kIdCopy,
          main_dialog::kIdLink, main_dialog::kIdKeyfile, main_dialog::kIdBrowse,
          main_dialog::kIdSymbols, main_dialog::kIdLength, main_dialog::kIdMasterPassword,
          main_dialog::kIdHide, main_dialog::kIdEmptyClipboard, main_dialog::kIdUsername,
          main_dialog::kIdEncrypt, main_dialog::kIdMount}},
        {"encrypt",
         EncryptDialogLayout(),
         {encrypt_dialog::kIdOk, encrypt_dialog::kIdCancel, encrypt_dialog::kIdSource,
          encrypt_dialog::kIdBrowse, encrypt_dialog::kIdSealPassword,
          encrypt_dialog::kIdSealRetype}},
        {"mount",
         MountDialogLayout(),
         {mount_dialog::kIdOk, mount_dialog::kIdCancel, mount_dialog::kIdBrowse,
          mount_dialog::kIdFileName, mount_dialog::kIdSealPassword}},
        {"about", AboutDialogLayout(), {about_dialog::kIdOk, about_dialog::kIdLink}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dialog);
        std::set<int> ids;
        std::set<std::string> names;
        int defaults = 0;
        for (const DialogControl& control : c.layout.controls) {
            SCOPED_TRACE(control.name);
            if (control.id != -1) {
                EXPECT_TRUE(ids.insert(control.id).second);
            }
            EXPECT_TRUE(names.insert(control.name).second);
            EXPECT_GE(control.x, 0);
            EXPECT_GE(control.y, 0);
            EXPECT_LE(control.x + control.width, c.layout.width);
            // A drop-down list's height counts its open list, which may hang below the dialog.
            if (control.kind != ControlKind::DropList) {
                EXPECT_LE(control.y + control.height, c.layout.height);
            }
            // Texts no code refers to are labels; every other control can be reached by its ID.
            EXPECT_EQ(control.id == -1, control.kind == ControlKind::Static);
            if (control.kind == ControlKind::DefaultButton) ++defaults;
        }
        EXPECT_EQ(ids, c.idsUsed);
        EXPECT_EQ(defaults, 1);
        for (const FieldLabel& pair : c.layout.labels) {
            EXPECT_TRUE(names.contains(pair.label)) << pair.label;
            EXPECT_TRUE(names.contains(pair.field)) << pair.field;
        }
    }
}

}  // namespace
}  // namespace tessaro
