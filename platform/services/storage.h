#pragma once
// Local persistent storage in named slots.
//
// A slot is either empty or holds one record: a set of named values. Opening a slot by a name
// gives the same Slot object for the whole run, and the same stored contents as the last run
// left; opening writes nothing. Values are kept in memory and reach persistent storage when the
// slot is flushed. Clip references are stored as null and never used when read back.
//
// The record is stored as the text of a JSON object, key -> value: null, booleans, whole numbers
// (64-bit, kept whole), real numbers (kept real, also when they are whole: 2.0 stays 2.0; one that
// is not finite is stored as null), texts and lists. Stored text that is not such an object and
// nothing else (torn, hand-edited, empty, anything after the object, a NUL byte anywhere) or that
// is over kMaxRecordBytes gives an empty slot, and the text is kept aside as for setAside.
//
// Slot names are the game's own constants ("LEVEL1", "MAINSHARED", ...): letters, digits, '_'
// and '-' only. Any other name is refused with a diagnostic and gives a slot that is never
// stored.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/value.h"

namespace platform {

class Storage;

class Slot {
  public:
    const std::string& name() const { return name_; }
    // The byte length of the record as stored (its serialised text); 0 when the slot holds no key.
    std::size_t size() const;
    // The value under a key, or nullptr when there is none.
    const Value* get(std::string_view key) const;
    void set(std::string_view key, Value v);
    bool has(std::string_view key) const { return get(key) != nullptr; }
    std::vector<std::string> keys() const;
    const std::map<std::string, Value, std::less<>>& values() const { return values_; }
    // Writes the record to persistent storage before returning, replacing the old one whole: an
    // interrupted or failed write leaves the previous record. A failure is reported once on the
    // diagnostic log and play goes on; the values stay in memory. A slot whose name was refused
    // is never stored: flushing it returns false and reports nothing more.
    bool flush();
    // Empties the slot at once, in memory and in storage. Clearing an empty slot changes nothing.
    void clear();
    // For a record the game found unusable: the stored file is kept beside the slot under a
    // name that says so and that no other record kept aside has, one line on the log names the
    // slot and the reason, and the slot is empty from now on.
    void setAside(std::string_view reason);

  private:
    friend class Storage;
    Slot(Storage* owner, std::string name) : owner_(owner), name_(std::move(name)) {}
    Storage* owner_;
    std::string name_;
    std::map<std::string, Value, std::less<>> values_;
    bool storable_ = true;
};

class Storage {
  public:
    // A stored text longer than this is refused without being parsed; records are a few KB.
    static constexpr std::size_t kMaxRecordBytes = std::size_t{1} << 20;

    virtual ~Storage();
    // The slot of that name, the same object every time.
    Slot& open(std::string_view name);

    // The record as text (JSON), for messages and tests.
    static std::string serialise(const std::map<std::string, Value, std::less<>>& values);
    // Parses one value written as JSON (replay scripts): integers whole, other numbers real,
    // no objects; nullopt with a reason otherwise.
    static std::optional<Value> parseValue(std::string_view text, std::string* error);
    // Parses a stored record; nullopt when the text is not a JSON object of values and nothing
    // more (then *error, when given, says what is wrong). Lists nested deeper than 64 and texts
    // over kMaxRecordBytes are refused.
    static std::optional<std::map<std::string, Value, std::less<>>> parse(std::string_view text,
                                                                          std::string* error);

  protected:
    // The backend: the stored text of a slot (nullopt when none; a backend may stop reading one
    // byte past kMaxRecordBytes), writing it whole, removing it, and keeping a bad one aside
    // under a name of its own.
    virtual std::optional<std::string> read(const std::string& name) = 0;
    virtual bool write(const std::string& name, const std::string& text) = 0;
    virtual void erase(const std::string& name) = 0;
    virtual void keepAside(const std::string& name) = 0;
    // A backend whose write failed says why here, for the one report of the failure.
    void noteWriteFailure(std::string why) { writeFailure_ = std::move(why); }

  private:
    friend class Slot;
    void load(Slot& slot);
    void reportWriteFailure(const std::string& slot);
    std::map<std::string, std::unique_ptr<Slot>, std::less<>> slots_;
    bool reportedWriteFailure_ = false;
    std::string writeFailure_;
};

// Slots kept in memory: they survive a restart of the game within one process when the same
// MemoryStorage is handed to it again.
class MemoryStorage final : public Storage {
  public:
    // What is stored, by slot name (also what was kept aside: "NAME.bad", then "NAME.bad-2"...).
    std::map<std::string, std::string> files;
    bool failWrites = false;  // makes every write fail, for tests

  protected:
    std::optional<std::string> read(const std::string& name) override;
    bool write(const std::string& name, const std::string& text) override;
    void erase(const std::string& name) override;
    void keepAside(const std::string& name) override;
};

// Slots as files in a data folder: slot NAME is DIR/NAME.json, replaced atomically (a temporary
// file DIR/.NAME.json.tmp-XXXXXX is written, synced and renamed over the old one, then the folder
// is synced); temporary files that a cut-off write left are removed when the slot opens. Clearing
// a slot removes its file and syncs the folder. A record kept aside is renamed to
// DIR/NAME.bad.json, or DIR/NAME.bad-2.json and so on when that name is taken, never over another.
// The folder (and its missing parents) is made on the first write, mode 0700; files are 0600. A
// folder that cannot be read, or a DIR/NAME.json that is not a file, is reported once on the
// diagnostic log and the slot starts empty; a failed write is reported once as for every storage.
// The game goes on with what it holds in memory.
class FileStorage final : public Storage {
  public:
    explicit FileStorage(std::string dir);
    const std::string& dir() const { return dir_; }

  protected:
    std::optional<std::string> read(const std::string& name) override;
    bool write(const std::string& name, const std::string& text) override;
    void erase(const std::string& name) override;
    void keepAside(const std::string& name) override;

  private:
    std::string dir_;
    bool reported_ = false;
    void reportOnce(const std::string& what);
};

}  // namespace platform
