// How the Windows window shows the steps of a seal or a mount: boxes owned by the dialog that
// runs it, a wait cursor while the files are worked on.
#pragma once

#include <windows.h>

#include <vector>

#include "keyfile_workflow.h"

namespace tessaro::win32 {

// Says what stops a seal or a mount before any file is touched; true when nothing does.
bool CheckPassed(HWND owner, const CryptRequestCheck& check);

// The degenerate-keyfile question: what is wrong, what was measured, use it anyway? (default No)
bool AskToUseDegenerateKeyfile(HWND owner, const TableStrength& measured);

class WindowLoadSteps final : public LoadSteps {
public:
    WindowLoadSteps(HWND owner, std::vector<KeyfileWarning>& warnings)
        : owner_(owner), warnings_(warnings) {}
    void Busy(const std::function<void()>& work) override;
    bool UseDegenerateKeyfile(const TableStrength& measured) override {
        return AskToUseDegenerateKeyfile(owner_, measured);
    }
    void LoadFailed(const KeyfileResult& result, const std::filesystem::path& path) override;
    void Loaded(const PoolOrigin& origin, const std::vector<KeyfileWarning>& warnings) override;
    // Whether the user gave up a wait for the file.
    bool Cancelled() const { return cancelled_; }

private:
    HWND owner_;
    std::vector<KeyfileWarning>& warnings_;
    bool cancelled_ = false;
};

class WindowSealSteps final : public SealSteps {
public:
    explicit WindowSealSteps(HWND owner) : owner_(owner) {}
    void Busy(const std::function<void()>& work) override;
    bool UseDegenerateKeyfile(const TableStrength& measured) override {
        return AskToUseDegenerateKeyfile(owner_, measured);
    }
    void Failed(const CryptResult& result, const std::filesystem::path& path) override;
    void Warn(const std::vector<KeyfileWarning>& warnings) override;
    void Sealed(const std::filesystem::path& keyfile, const std::filesystem::path& host,
                const std::optional<Fingerprint>& fingerprint) override;

private:
    HWND owner_;
    bool cancelled_ = false;
};

class WindowMountSteps final : public MountSteps {
public:
    WindowMountSteps(HWND owner, std::vector<KeyfileWarning>* warnings)
        : owner_(owner), warnings_(warnings) {}
    void Busy(const std::function<void()>& work) override;
    bool UseDegenerateKeyfile(const TableStrength& measured) override {
        return AskToUseDegenerateKeyfile(owner_, measured);
    }
    void Failed(const CryptResult& result, const std::filesystem::path& path) override;
    // Asks before the whole file is read as a standalone sealed keyfile (default No).
    bool AcceptStandalone(const std::filesystem::path& source) override;
    void Mounted(const PoolOrigin& origin, const std::vector<KeyfileWarning>& warnings) override;

private:
    HWND owner_;
    std::vector<KeyfileWarning>* warnings_;
    bool cancelled_ = false;
};

}  // namespace tessaro::win32
