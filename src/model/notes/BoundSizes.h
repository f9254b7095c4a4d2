// A note's "Width" and "Height" values, read through definitions bound once
// per registry index and thread: every layout, drawing and clean-up reads
// them for every note.
#pragma once

class Node;

double BoundWidth(const Node& note);
double BoundHeight(const Node& note);
