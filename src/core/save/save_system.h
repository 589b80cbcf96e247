#pragma once

#include <optional>

#include "core/save/save_data.h"
#include "core/save/save_table.h"
#include "engine/scene/component.h"

namespace vf {

struct DesCipher;

/// Owns the one save file and all that is kept between runs. It lives in the boot scene and outlives every scene.
/// Whoever changes `save` or a table calls SaveJson, which rewrites the whole file at once.
/// What the player is to be told about their progress.
enum class TypeSaveNotice {
    CannotRead,    ///< There is a save, but it cannot be opened now; this run saves nothing.
    CannotWrite,   ///< Progress is not reaching the disk.
    WritingAgain,  ///< It is again, after a CannotWrite.
    SetAside,      ///< The save was damaged: it is kept under another name, and play starts afresh.
};
VF_ENUM(TypeSaveNotice, CannotRead, CannotWrite, WritingAgain, SetAside)

struct SaveNotice {
    TypeSaveNotice type = TypeSaveNotice::CannotWrite;
    std::string text;  ///< What happened and where, in the player's words.
};

class SaveSystem : public Component {
    VF_TYPE(SaveSystem, Component)
public:
    static inline Ref<SaveSystem> ins;

    std::string secret = std::string(8, '\0');     ///< The cipher's key. Changing it loses every player's save.
    std::string addSecret = std::string(8, '\0');  ///< The cipher's initialisation vector; likewise.
    SaveData save;                                 ///< Data gives the record of a new player.
    float screenSizeKof = 1;                       ///< Resolution of the 3D view, as a fraction of the screen's.
    int targetFPS = 60;
    Event<> OnSaveInitialized;

    std::string savePatch;  ///< The player's data folder.
    SaveTable<SaveParameterData> parameters;
    SaveTable<SaveShopParameterData> parametersShop;
    TimeDataPair currentTimeData;  ///< When this run began.
    bool isFirstPlay = false;

    /// The number stored under an id. An id that is new is stored with `startValue`.
    double GetOrAddNumber(const std::string& id, double startValue);
    /// Stores a number and writes the file.
    void StoreNumber(const std::string& id, double value);

    /// Writes the file now. A failure is logged and leaves the old file whole.
    void SaveJson();
    /// Brings the record's two lists and its time stamp up to date.
    void WriteSave();
    void SaveTimeData();

    /// Reads the file. One whose content is damaged is set aside, and the game starts afresh. One that is there
    /// but cannot be opened now is left alone, and nothing is saved until the next start.
    void LoadJson();
    void CreateFileSave();
    /// Adapts a record that another version of the game wrote.
    void RefactoringSave();
    void Initialize();
    void InitializeTimeData();

    std::string encrypt(std::string_view text) const;
    /// Nothing when the text was not made by `encrypt` with the same secrets.
    std::optional<std::string> decrypt(std::string_view text) const;

    std::string FilePath() const { return savePatch + "/Save/Save.save"; }
    std::string FolderPath() const { return savePatch + "/Save"; }

    /// False when the save could not be opened at start: nothing is written until the game starts again.
    bool IsSaving() const { return !isLeftAlone_; }
    /// What the player has not yet been told, oldest first; the screen takes them as it shows them.
    std::vector<SaveNotice> TakeNotices() { return std::exchange(notices_, {}); }

private:
    void Validate(const Value& source) const override;
    void Created() override;
    void Started() override;
    DesCipher Cipher() const;
    /// False when the file is still there, and so must not be overwritten.
    bool SetUnreadFileAside();
    void Tell(TypeSaveNotice type, std::string text);
    /// Tells of the first failure of a run of them, and of the first success after.
    void Failed(const std::string& why);
    void Succeeded();

    bool isUnreadFileInPlace_ = false;
    bool isLeftAlone_ = false;
    bool isFailing_ = false;
    std::vector<SaveNotice> notices_;
    std::optional<SaveData> written_;  ///< What the file holds, once this run has written it.
};

}  // namespace vf
