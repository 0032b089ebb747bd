#pragma once
// What the program itself offers the floors below it for the life of the process, and the
// ties it makes between libraries of one floor (the sun's flare of the solar system drawn by
// the rim layer): the options panel's rows, the find and time panels' bodies, the planner's
// bodies, the documents' white sky, the scroll bars' and go-to dialog's preferences, the
// edition's sky keys, the scenes' media and the image editor.
void RegisterProgramTies();
