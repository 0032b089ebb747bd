#pragma once
// An image's outline made to match its picture's proportions, its width kept.
class TImageObject;

// ratio = the picture's height / width; a ratio that is not positive changes nothing.
void FitOutlineToPicture(TImageObject& image, double ratio);
