/*
 * Refuses a master password exactly when AnsiConversionChanges reports that the conversion would
 * alter it.
 */
#include "master_password.h"

#include "ansi_text.h"

namespace tessaro {

MasterPasswordStatus CheckMasterPassword(std::u16string_view master) {
    return AnsiConversionChanges(master) ? MasterPasswordStatus::NotInCodePage
                                         : MasterPasswordStatus::Accepted;
}

}  // namespace tessaro
