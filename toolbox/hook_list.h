#pragma once
// The hooks a floor offers to the floors above it, by name, in one process-wide list: a
// test runs the program's start and asks which of them is still unset. A library keeps its
// hooks in one record (T<Library>Services) and lists the record's fields beside it, so a
// field added to the record and forgotten at the start shows by name.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

struct THookEntry {
    std::string name;
    std::function<bool()> isSet;
};

// A file-scope object of this class lists one hook for the life of the process.
class THookName {
public:
    THookName(const char* name, bool (*isSet)());
};

const std::vector<THookEntry>& ListedHooks();
// The names of the listed hooks that are not set now.
std::vector<std::string> UnsetHooks();
void ListHook(std::string name, std::function<bool()> isSet);

namespace hook_fields {

// Converts to any field's type, to count the fields of an aggregate.
struct TAnyField {
    template <class T>
    operator T() const;
};

template <class Record, class... Fields>
constexpr std::size_t CountFields() {
    if constexpr (requires { Record{Fields{}..., TAnyField{}}; })
        return CountFields<Record, Fields..., TAnyField>();
    else
        return sizeof...(Fields);
}

}  // namespace hook_fields

template <class Record, class Field>
struct THookField {
    const char* name;
    Field Record::*member;
    bool setByStart = true;
};

template <class Record, class Field>
THookField<Record, Field> HookField(const char* name, Field Record::*member) {
    return {name, member};
}

// A field whose owner a whole run may lack (the telescope link without a telescope plug-in):
// the check of the start passes it over.
template <class Record, class Field>
THookField<Record, Field> OptionalHookField(const char* name, Field Record::*member) {
    return {name, member, false};
}

// The fields of a library's record by name. The list must name each field of the record
// once: one left out fails to compile.
template <class Record>
class THookRecord {
public:
    // Lists the fields but the optional ones, as the record installed now holds them, for the
    // life of the process.
    template <class... Fields>
    THookRecord(const char* library, const Record& (*current)(), THookField<Record, Fields>... fields)
        : THookRecord(library, fields...) {
        for (const Entry& field : mFields)
            if (field.setByStart) ListHook(field.name, [current, isSet = field.isSet] { return isSet(current()); });
    }
    // The fields alone, listed nowhere.
    template <class... Fields>
    explicit THookRecord(const char* library, THookField<Record, Fields>... fields) {
        static_assert(sizeof...(Fields) == hook_fields::CountFields<Record>(), "every field of the record is listed");
        (mFields.push_back(Entry{std::string(library) + ": " + fields.name,
                                 [member = fields.member](const Record& record) {
                                     return static_cast<bool>(record.*member);
                                 },
                                 fields.setByStart}),
         ...);
    }

    // The names of the record's empty fields.
    std::vector<std::string> EmptyFields(const Record& record) const {
        std::vector<std::string> names;
        for (const Entry& field : mFields)
            if (!field.isSet(record)) names.push_back(field.name);
        return names;
    }

private:
    struct Entry {
        std::string name;
        std::function<bool(const Record&)> isSet;
        bool setByStart;
    };
    std::vector<Entry> mFields;
};

// Where a library keeps its record: made on first use, whichever library's start asks first.
template <class Record>
Record& StoredServices() {
    static Record services;
    return services;
}

// Installs a library's record as it is now with one field changed: what lives shorter than
// the process fills its own field for its life this way.
template <class Record, class Field, class Value>
void InstallServicesField(const Record& (*current)(), void (*install)(const Record&), Field Record::*member,
                          Value value) {
    Record record = current();
    record.*member = value;
    install(record);
}

// For tests: changes some fields of a library's record for a scope and puts the record
// back after it.
template <class Record>
class TScopedServices {
public:
    TScopedServices(const Record& (*current)(), void (*install)(const Record&))
        : mInstall(install), mSaved(current()), mRecord(mSaved) {}
    ~TScopedServices() { mInstall(mSaved); }
    TScopedServices(const TScopedServices&) = delete;
    TScopedServices& operator=(const TScopedServices&) = delete;

    Record* operator->() { return &mRecord; }
    Record& Get() { return mRecord; }
    // Installs the record as changed so far.
    void Install() { mInstall(mRecord); }

private:
    void (*mInstall)(const Record&);
    Record mSaved;
    Record mRecord;
};

// For tests: changes one field of a library's record, installed at once, and puts back that
// field alone after the scope, whatever else was installed meanwhile (a program's start).
template <class Record, class Field>
class TScopedField {
public:
    template <class Value>
    TScopedField(const Record& (*current)(), void (*install)(const Record&), Field Record::*member, Value value)
        : mCurrent(current), mInstall(install), mMember(member), mSaved(current().*member) {
        Set(value);
    }
    ~TScopedField() { Set(mSaved); }
    TScopedField(const TScopedField&) = delete;
    TScopedField& operator=(const TScopedField&) = delete;

    void Set(Field value) { InstallServicesField(mCurrent, mInstall, mMember, value); }

private:
    const Record& (*mCurrent)();
    void (*mInstall)(const Record&);
    Field Record::*mMember;
    Field mSaved;
};
