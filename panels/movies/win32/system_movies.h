#pragma once
// Movies opened through the system's video layer, for the movies list.
#include "panels/movies/movie_cache.h"

std::unique_ptr<TMovieSource> OpenSystemMovie(const std::string& path);
