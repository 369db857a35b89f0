// The one source of the targets that precompile the headers which the others share.
