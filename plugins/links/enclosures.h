#pragma once
// Links and notes of sky objects. The links plug-in keeps each one flattened into a byte
// block under the object's lookup key; a link object is made from its block when needed and
// dropped after use. Numbers inside a block are little-endian (the key list around it is
// big-endian).
#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/core/lstring.h"

class LStream;

constexpr uint32_t kNoteClassId = 0x54585465;      // 'TXTe'
constexpr uint32_t kWebLinkClassId = 0x55524C65;   // 'URLe'
constexpr uint32_t kFileLinkClassId = 0x48465365;  // 'HFSe': accepted in a header, never made
// A block's header before its two strings: class id, flags, version, layer kind.
constexpr int32_t kLinkFixedHeaderSize = 12;

class TEnclosure {
public:
    TEnclosure(uint32_t objectKey, bool editable) : mObjectKey(objectKey), mEditable(editable) {}
    virtual ~TEnclosure() = default;
    TEnclosure(const TEnclosure&) = delete;
    TEnclosure& operator=(const TEnclosure&) = delete;

    // A new block (its size in size), or none for a link without text or marked deleted.
    virtual std::unique_ptr<uint8_t[]> Flatten(int32_t& size) const = 0;
    // The search text (compared upper-cased) in the title or the first 255 text bytes.
    virtual bool Matches(const LString& search) const = 0;
    virtual void Open() = 0;
    virtual uint32_t GetClassId() const = 0;
    // The link's fragment of a page for a web browser; every text is escaped.
    virtual void WriteHTML(LStream& stream) const = 0;
    // At most 254 text bytes.
    virtual void GetText(LString& text) const { text.Assign("", 0); }
    // Copies min(size, length + 1) bytes (the closing zero when it fits) into the buffer.
    virtual void CopyText(char* buffer, int32_t& size) const { size = 0; (void)buffer; }
    virtual void SetTitle(const LString& title);
    virtual void SetObjectName(const LString& name);
    virtual void SetObjectKey(uint32_t key);
    virtual void SetText(const void* bytes, int32_t length) { (void)bytes, (void)length; }
    virtual void MarkDeleted();
    virtual bool IsTextEditable() const { return false; }

    void GetTitle(LString& title) const { title.Assign(mTitle); }
    void GetObjectName(LString& name) const { name.Assign(mObjectName); }
    int32_t GetFlatHeaderSize() const { return 14 + mObjectName.Length() + mTitle.Length(); }
    // Writes the header at the cursor and moves it past; true.
    bool FlattenHeader(uint8_t*& cursor) const;
    // Reads a header from size bytes at the cursor, moving it past. False for an unknown
    // class, a version other than 1 or a header that runs past the block's end.
    bool UnflattenHeader(const uint8_t*& cursor, int32_t size);

    uint32_t GetObjectKey() const { return mObjectKey; }
    uint32_t GetLayerKind() const { return mLayerKind; }
    void SetLayerKind(uint32_t kind) { mLayerKind = kind; }
    uint16_t GetFlags() const { return mFlags; }
    void SetFlags(uint16_t flags) { mFlags = flags; }
    bool IsEditable() const { return mEditable; }
    bool IsDeleted() const { return mDeleted; }
    bool IsDirty() const { return mDirty; }

protected:
    void MarkDirty() { mDirty = true; }

private:
    uint32_t mObjectKey;
    uint32_t mLayerKind = 0;
    LStr255 mObjectName;
    LStr255 mTitle;
    uint16_t mFlags = 0;
    uint16_t mVersion = 1;
    bool mEditable;
    bool mDeleted = false;
    bool mDirty = false;
};

// A note: a title and free text.
class TTEXTEnclosure : public TEnclosure {
public:
    TTEXTEnclosure(uint32_t objectKey, bool editable) : TEnclosure(objectKey, editable) {}
    // From a stored block; a bad header gives the invalid-header text and empty strings.
    TTEXTEnclosure(const uint8_t* block, int32_t size, uint32_t objectKey, bool editable);

    std::unique_ptr<uint8_t[]> Flatten(int32_t& size) const override;
    bool Matches(const LString& search) const override;
    void Open() override {}
    uint32_t GetClassId() const override { return kNoteClassId; }
    void WriteHTML(LStream& stream) const override;
    void GetText(LString& text) const override;
    void CopyText(char* buffer, int32_t& size) const override;
    void SetText(const void* bytes, int32_t length) override;
    bool IsTextEditable() const override { return GetTextLength() < 240; }

    int32_t GetTextLength() const { return mText.empty() ? 0 : int32_t(mText.size()) - 1; }
    const uint8_t* GetTextBytes() const { return mText.empty() ? nullptr : mText.data(); }

private:
    void TakeText(const void* bytes, int32_t length);
    std::vector<uint8_t> mText;   // the bytes and a closing zero; empty: no text
};

// A web link: its text is the address.
class TURLEnclosure : public TTEXTEnclosure {
public:
    TURLEnclosure(uint32_t objectKey, bool editable) : TTEXTEnclosure(objectKey, editable) {}
    TURLEnclosure(const uint8_t* block, int32_t size, uint32_t objectKey, bool editable)
        : TTEXTEnclosure(block, size, objectKey, editable) {}
    void Open() override;
    uint32_t GetClassId() const override { return kWebLinkClassId; }
    // Only http and https addresses become links; any other address is shown as text.
    void WriteHTML(LStream& stream) const override;
};

// Only web links are made from blocks; notes, file links and short blocks give none.
std::unique_ptr<TEnclosure> MakeEnclosureFromFlat(const uint8_t* block, int32_t size, uint32_t objectKey,
                                                  bool editable);

// The links of one object, in the order appended, addressed from 1.
class TBookmarkList {
public:
    void Append(std::unique_ptr<TEnclosure> link) { mLinks.push_back(std::move(link)); }
    int32_t GetCount() const { return int32_t(mLinks.size()); }
    TEnclosure* GetAt(int32_t index) const {
        return index >= 1 && index <= GetCount() ? mLinks[size_t(index - 1)].get() : nullptr;
    }

private:
    std::vector<std::unique_ptr<TEnclosure>> mLinks;
};

// Writes the string's bytes without its length byte.
void StreamWriteStringText(LStream& stream, const LString& text);
// Writes the bytes with the characters that mean something in a web page (& < > " ')
// written as entities.
void StreamWriteEscapedHTML(LStream& stream, const uint8_t* bytes, int32_t count);
