#pragma once
// The edition object: one per run, reached through TProduct::Get, answering what differs
// between the editions. Only what the value-list texts and the alerts need exists so far:
// the edition's names, its product code and the text placeholders.
#include "foundation/core/lstring.h"
#include <cstdint>

class TProduct {
public:
    // The edition object; with create, made on first use (never null then). Without it,
    // null until made and after it is destroyed.
    static TProduct* Get(bool create = true);

    TProduct(const TProduct&) = delete;
    TProduct& operator=(const TProduct&) = delete;
    virtual ~TProduct();

    // The string list of the edition's own texts.
    virtual int16_t GetStringListID() const = 0;
    virtual char GetEditionLetter() const = 0;
    // Item 2 of the edition's list: the name that leads the short name.
    virtual void GetVersionLabel(LString& out) const;

    // The id of the edition's menu bar and accelerator table in the program file, and the
    // number of its Window menu in that bar (-1: none).
    virtual int16_t GetMenuBarID() const { return 128; }
    virtual int16_t GetWindowMenuNumber() const { return 5; }

    // Item 5 of the edition's list: the product's display name.
    virtual void GetProductName(LString& out) const;

    // The version label followed directly by the product code with its digits.
    void GetShortName(LString& out) const;
    // In place: the first "@CX" becomes the product name, then the first "@V" the short name.
    void ExpandTextMacros(LString& text) const;
    // Edition letter, version digits ("xx" in place of the last two without digits), 'e'
    // or 'c' for the distribution, '-', the language suffix and the version text.
    void GetProductCode(LString& out, bool withDigits) const;

protected:
    explicit TProduct(bool distribution) : mDistribution(distribution) {}

private:
    bool mDistribution;
};

// The standard edition of the planetarium.
class TFerrowProduct : public TProduct {
public:
    explicit TFerrowProduct(bool distribution) : TProduct(distribution) {}
    int16_t GetStringListID() const override { return 5010; }
    char GetEditionLetter() const override { return 'y'; }
};
