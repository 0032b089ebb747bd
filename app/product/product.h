#pragma once
// The edition object: one per run, reached through TProduct::Get, answering what differs
// between the editions. Only what the value-list texts and the alerts need exists so far:
// the edition's names, its product code and the text placeholders.
#include "foundation/core/lstring.h"
#include "foundation/values/product_identity.h"
#include <cstdint>

class TProduct : public TProductIdentity {
public:
    // The edition object; with create, made on first use (never null then). Without it,
    // null until made and after it is destroyed.
    static TProduct* Get(bool create = true);

    TProduct(const TProduct&) = delete;
    TProduct& operator=(const TProduct&) = delete;
    ~TProduct() override;

    // The string list of the edition's own texts.
    virtual int16_t GetStringListID() const = 0;
    char GetEditionLetter() const override = 0;
    // Item 2 of the edition's list: the name that leads the short name.
    virtual void GetVersionLabel(LString& out) const;

    // Item 5 of the edition's list: the product's display name.
    virtual void GetProductName(LString& out) const;

    // The version label followed directly by the product code with its digits.
    void GetShortName(LString& out) const override;
    // In place: the first "@CX" becomes the product name, then the first "@V" the short name.
    void ExpandTextMacros(LString& text) const override;
    // Edition letter, version digits ("xx" in place of the last two without digits), 'e'
    // or 'c' for the distribution, '-', the language suffix and the version text.
    void GetProductCode(LString& out, bool withDigits) const override;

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

// Makes TProduct::Get the finder of the running edition for the lower floors; the start
// of the program (and of the tests) calls it first.
void InstallProductIdentity();
