#pragma once
// Finding objects of the three-dimensional catalogue by text: the common name and the name
// (compared upper-cased) and the catalogue designation ("PGC 2557").
#include <cstdint>
#include <functional>

#include "foundation/core/lstring.h"

class LStream;
class TSearchQuery;
class T3dLayerHandler;
struct T3dObject;

// Whether the record's texts match the query; matched gets the text that did, in its own case.
bool Match3dRecord(const T3dObject& record, LStream& textPool, const TSearchQuery& query, LString& matched);

// Every record of the catalogue, cell by cell, until the visitor answers false.
void ForEach3dRecord(const T3dLayerHandler& handler, const std::function<bool(const T3dObject&)>& visit);

// The first record whose designation, name or common name equals the text; false when none.
bool Find3dRecordByText(const T3dLayerHandler& handler, const LString& text, T3dObject& found);
