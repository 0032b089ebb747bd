#pragma once
// What a request of the image server may change in its document: the time, the place,
// the view's direction and field of view and the layers' switches. Everything else a
// situation's value list can carry (option details, snapshot outputs with their files and
// upload addresses) stays out, and each value taken must lie in its range.
class TValueList;

// Copies the allowed keys whose values are in range from request into view, each written
// again in the list's own form; other keys are passed over.
void CopyViewValues(const TValueList& request, TValueList& view);
